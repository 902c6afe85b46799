local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct220.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('この本は……？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(古い郷土史の本。あの城のことが書いてあ\nる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ここに書いてある「桐」って、セスマイアさ\nんのことですか？');","KWA();","NAM('榊');","MES('そう。俺がこの十年で見つけた中で、あいつ\nの最期に触れた、たったひとつの記録だよ。');","KWA();","NAM('榊');","MES('ここに、こう書いてある。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100060007()
	setupResource(a)
	startScript(b)
end
story_1100060007()
