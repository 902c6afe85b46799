local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('おお、いい匂いだな。これを全部、君が一人\nで作ったのか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('簡単なものですけど……お口に合えばいいん\nですが。');","KWA();","NAM('セスマイア');","MES('合うに決まってるさ。それじゃ、遠慮なくい\nただこう。');","KWA();","EEN('label3');"] ]]
function story_1100010008()
	setupResource(a)
	startScript(b)
end
story_1100010008()
