local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct202.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('思い当たることは、ひとつしかなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(榊さんとの握手……。それに、二人で帰る\nところも見られてた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(編集長は、私たちのことをすっかり誤解し\nてるんだ)');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100030009()
	setupResource(a)
	startScript(b)
end
story_1100030009()
