local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_sup.png","chara/qk_02_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(顔が、胸に……！\u3000鼓動が聞こえる！)');","KWA();","NAM('$OWNER');","NAR('私の髪に鼻先をうずめて、セスマイアさんが\nすんと息を吸い込む気配がした。');","KWA();","NAM('セスマイア');","MES('やっぱりだ。$FIRSTNAMEちゃん、すげえいい匂\nいがする。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('に、匂いって……嗅がないでください！');","KWA();","EEN('label2');"] ]]
function story_1100010003()
	setupResource(a)
	startScript(b)
end
story_1100010003()
