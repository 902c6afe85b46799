local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s232_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f4_up.png"],"sounds":["sound/qk_02_07H_11.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('よし、こんなもんか。');","KWA();","NAM('セスマイア');","MES('雨にも虫にもやられねえように、深く埋めた\nからな。');","KWA();","STO('0');","EEN('label19');"] ]]
function story_1100070008()
	setupResource(a)
	startScript(b)
end
story_1100070008()
