local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ところで、まだいちばん肝心なことを聞いて\nいなかったね。');","KWA();","NAM('オルラヴィン');","MES('先の世だというのはわかった。でも、どの国\nのどのあたりなのか知りたくて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ここは、皆さんのお城があった国と、同じ国\nのはずです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(榊さんの話だと、言い伝えのお城はこの辺\nりにあったらしいし)');","KWA();","EEN('label6');"] ]]
function story_1100010004()
	setupResource(a)
	startScript(b)
end
story_1100010004()
