local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_02e_lg_r.png","chara/qk_02_f6_lg_r.png","chara/qk_03e_lg_l.png","chara/qk_03_f4_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('火薬なんて、いったいどこで手に入れやがっ\nたんだ……。');","KWA();","NAM('オルラヴィン');","MES('書斎の奥だろうね。あの鉄砲と一緒に、古い\n箱が仕舞ってあったから。');","KWA();","EEN('label8');"] ]]
function story_1100050002()
	setupResource(a)
	startScript(b)
end
story_1100050002()
