local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん。お願いがあります。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('見張りはやめて、手伝ってください。チョコ\nを溶かす係です！');","KWA();","NAM('タムリゼル');","MES('……承知しました。家主殿の命とあらば。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは、なぜか少しだけ嬉しそう\nに袖をまくった。');","KWA();","EEN('NULL');"] ]]
function story_3300500020002()
	setupResource(a)
	startScript(b)
end
story_3300500020002()
