local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg","chara/qk_02ba_up.png","chara/qk_02_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('話してください。どんなことでも、最後まで\n聞きますから。');","KWA();","NAM('セスマイア');","MES('ありがとな、$FIRSTNAME。でも今は、うまく言\n葉にできそうにねえんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(言葉にならないなら、せめて……。よし、\nこうなったら！)');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
