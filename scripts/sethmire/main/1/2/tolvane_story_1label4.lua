local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('まあ、そう熱くなるなって。$FIRSTNAMEちゃん\nは逃げやしないよ。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは笑いながら、カルヴォルン\nさんの肩をぽんぽんと叩いた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(すごい……あのカルヴォルンさんを、軽く\nあしらってる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの、お二人とも、喧嘩はやめてください。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('朝ごはんなら、今すぐ用意しますから。');","KWA();","EEN('label5');"] ]]
function story_1100010002()
	setupResource(a)
	startScript(b)
end
story_1100010002()
