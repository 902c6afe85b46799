local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f3_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('今日一日、券をお使いになってみて、いかが\nでしたか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('楽しかったです。髪も、朝ごはんも、肩もみ\nも全部。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……途中で、寝ちゃったけど)');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは、私の髪に結ばれた紺の紐\nに目をやった。');","KWA();","EEN('label4');"] ]]
function story_3300600020001()
	setupResource(a)
	startScript(b)
end
story_3300600020001()
