local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg","chara/qk_04e_up.png","chara/qk_04_f3_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……そのまま。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(背中に、タムリゼルさんの体温を感じる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(胸の音、聞こえてないかな)');","KWA();","NAM('$OWNER');","NAR('お馬さんの毛並みが、夕日を受けてつやつや\nと光っていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……この子、本当に見違えました。お殿様の\n馬みたいですね。');","KWA();","EEN('NULL');"] ]]
function story_3300600030002()
	setupResource(a)
	startScript(b)
end
story_3300600030002()
