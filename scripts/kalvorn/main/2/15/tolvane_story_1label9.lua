local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg","chara/qk_d_eye_01d_f1.png"],"sounds":["sound/qk_01_02_03.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('だが、不思議なものだ。お前になら、背を向\nけていても恐ろしくない。');","KWA();","STO('0');","EEN('label10');"] ]]
function story_1100020015()
	setupResource(a)
	startScript(b)
end
story_1100020015()
