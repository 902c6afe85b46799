local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……つまり、お前の書き物には、誤りはない\nが心がない、と言われたのだな。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは腕を組んで、夜空の月を\n見上げた。');","KWA();","EEN('label3');"] ]]
function story_1100030012()
	setupResource(a)
	startScript(b)
end
story_1100030012()
