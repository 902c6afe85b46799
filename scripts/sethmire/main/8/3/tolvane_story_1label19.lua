local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g32_s012_t5.jpg","chara/qk_01ac_up.png","chara/qk_01_f4a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('雷は、夜明け前に落ちる。');","KWA();","NAM('カルヴォルン');","MES('その時ここに立っている者を、我らは連れて\n帰る。');","KWA();","NAM('カルヴォルン');","MES('立っておらぬ者は、置いていく。それだけの\nことよ。');","KWA();","EEN('label20');"] ]]
function story_1100080003()
	setupResource(a)
	startScript(b)
end
story_1100080003()
