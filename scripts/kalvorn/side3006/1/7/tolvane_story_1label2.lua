local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g18_s012_t1.jpg","chara/qk_d_man4_lg_l.png","chara/qk_d_woman3_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','2');","MOV('4','0','0');","SET('4','3');","SET('6','3');","SWA('1');","NAM('若い男');","MES('は？\u3000なんだよ、あんた。');","KWA();","NAM('連れの女');","MES('ちょっと、やめときなって……。');","KWA();","NAM('若い男');","MES('そっちがぼーっと歩いてたのが悪いんだろ。');","KWA();","EEN('label3');"] ]]
function story_3300600010007()
	setupResource(a)
	startScript(b)
end
story_3300600010007()
