local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s025_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('ほら、足が止まってるぜ、$FIRSTNAMEちゃん。\nあの橋まで、あと少しだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('さっきも、そう言いましたよね……？');","KWA();","NAM('セスマイア');","MES('そうだっけ？\u3000まあいいじゃねえか。朝の風\nは気持ちいいだろ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('気持ちいいのは最初の五分だけです……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうして、こんなことになったんだっけ)');","KWA();","NAM('$OWNER');","NAR('夜明け前に起こされて、気づけば運動着に着\n替えさせられていたのだ。');","KWA();","EEN('label5');"] ]]
function story_1100030001()
	setupResource(a)
	startScript(b)
end
story_1100030001()
