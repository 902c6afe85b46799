local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f19_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('俺から目をそらさぬとはな。それでこそ、俺\nの側仕えだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(べ、別に張り合ってるわけじゃないんだけ\nど……)');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()
