local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t4.jpg","chara/qk_02c_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('さっきの男か。君の何なんだ？');","KWA();","NAM('セスマイア');","MES('妙に落ち着いた男だったな。……どこかで見\nた顔のような気もするけど。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('会社の先輩です。今夜、皆さんに会いに来て\nくれたんですよ。');","KWA();","EEN('label3');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
