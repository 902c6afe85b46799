local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_lg_r.png","chara/qk_02_f2_lg_r.png","chara/qk_03e_lg_l.png","chara/qk_03_f2_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('おいおい、聞いたか？\u3000あのタムリゼルが、\nあんなことを言いだすなんてな。');","KWA();","NAM('オルラヴィン');","MES('本当に驚いたよ。ゆうべは、斬るだの見張る\nだのと言っていたのにね。');","KWA();","EEN('label2');"] ]]
function story_1100010007()
	setupResource(a)
	startScript(b)
end
story_1100010007()
