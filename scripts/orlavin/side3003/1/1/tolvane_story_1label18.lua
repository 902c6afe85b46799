local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03e_lg_l.png","chara/qk_03_f3_lg_l.png","chara/qk_d_horse_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","FIN('0','0','0');","NAM('オルラヴィン');","MES('ねえ、月影。今日も$FIRSTNAMEに、君の手入れ\nを頼むつもりだよ。');","KWA();","NAM('オルラヴィン');","MES('あの花が、今朝やっと咲いてね。君の世話が\n済んだら、$FIRSTNAMEに渡そうと思って。');","KWA();","NAM('オルラヴィン');","MES('喜んでくれるかな。……君にだけ話すけど、\n少しどきどきしているんだよ。');","KWA();","FOU('0','0','0');","EEN('label19');"] ]]
function story_3300300010003()
	setupResource(a)
	startScript(b)
end
story_3300300010003()
