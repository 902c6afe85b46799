local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_02e_sup.png","chara/qk_02_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('ほら、高い高い……ってな。$FIRSTNAMEちゃん\nは思ってたよりずっと軽いな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お、下ろしてください！\u3000子どもじゃないん\nですから！');","KWA();","NAM('セスマイア');","MES('暴れると落ちるぞ。しっかりつかまってろっ\nて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(腰を持ち上げられたまま、足が地面に届か\nない……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いつもより、ずっと目線が高い。見下ろす\nと、セスマイアさんが笑ってる)');","KWA();","EEN('label10');"] ]]
function story_3300700010001()
	setupResource(a)
	startScript(b)
end
story_3300700010001()
