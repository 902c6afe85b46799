local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('じろじろ見ないでください……。');","KWA();","NAM('カルヴォルン');","MES('見ずにいられるか。お前が勝手な作り話をす\nるからだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(作り話って……誰のために必死になってる\nと思ってるの)');","KWA();","EEN('label6');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()
