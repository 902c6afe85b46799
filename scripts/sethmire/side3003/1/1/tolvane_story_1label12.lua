local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('きゃあっ！');","KWA();","NAM('$OWNER');","NAR('主は娘をひょいと背に担ぎ上げた。まるで米\n俵でも扱うようにな。');","KWA();","NAM('セスマイア');","MES('軽い軽い。これじゃ重りにもならねえぞ。');","KWA();","EEN('label13');"] ]]
function story_3300300010002()
	setupResource(a)
	startScript(b)
end
story_3300300010002()
