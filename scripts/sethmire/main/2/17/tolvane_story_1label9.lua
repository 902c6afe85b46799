local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t4.jpg","chara/qk_02c_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('どうして、そこまでしてくれるんですか？');","KWA();","NAM('セスマイア');","MES('言ったろ、恩返しだって。それに、君を一人\nにしとくと落ち着かないんだ。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
