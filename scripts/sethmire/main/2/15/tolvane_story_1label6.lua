local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t4.jpg","chara/qk_02c_up.png","chara/qk_02_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('しんみりさせちまったな。けど、昔ばっかり\n見てちゃ前に進めねえ。');","KWA();","NAM('セスマイア');","MES('ここで生きるなら、ここの格好だ。');","KWA();","NAM('セスマイア');","MES('どうだ、$FIRSTNAMEちゃん。これで、かいしゃ\nについていっても平気だろ？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……やっぱり、ついてくる気だったんだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今夜ここにいたのは、偶然なのかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(さっきの「そこにいるのは誰だ」って声。\nあれは、確かにこの人だった)');","KWA();","EEN('NULL');"] ]]
function story_1100020015()
	setupResource(a)
	startScript(b)
end
story_1100020015()
