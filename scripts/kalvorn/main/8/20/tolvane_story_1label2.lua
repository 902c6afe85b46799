local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s232_t3.jpg","chara/qk_01ad_up.png","chara/qk_01_f6a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('それは、返してもらおう。');","KWA();","NAM('カルヴォルン');","MES('取りに来ると申した刀を、お前のほうが届け\nに来たのだからな。');","KWA();","NAM('カルヴォルン');","MES('約束は、これで果たされた。');","KWA();","EEN('label3');"] ]]
function story_1100080020()
	setupResource(a)
	startScript(b)
end
story_1100080020()
