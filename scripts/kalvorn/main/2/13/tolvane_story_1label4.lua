local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('四百年、か。言葉で聞くのと、この目で見る\nのとでは違うものだな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いつも偉そうなのに……今の声は、どこか\n寂しそう)');","KWA();","NAM('カルヴォルン');","MES('……こやつが共に来てくれたのは、せめても\nの幸いだった。');","KWA();","EEN('label5');"] ]]
function story_1100020013()
	setupResource(a)
	startScript(b)
end
story_1100020013()
