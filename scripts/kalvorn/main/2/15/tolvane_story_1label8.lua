local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg","chara/qk_d_eye_01d_f1.png"],"sounds":["sound/qk_01_02_02.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('戦場では、誰かに背を預けることなどなかっ\nた。預ければ、そこを斬られる。');","KWA();","STO('0');","EEN('label9');"] ]]
function story_1100020015()
	setupResource(a)
	startScript(b)
end
story_1100020015()
