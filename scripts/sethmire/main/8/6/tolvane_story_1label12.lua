local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t7.jpg","chara/qk_02aa_lg_m.png","chara/qk_02_f6_lg_m.png"],"sounds":["sound/qk_02_07SH_02.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","PLA('1');","NAM('セスマイア');","MES('……よう。');","KWA();","NAM('セスマイア');","MES('ただいま、$FIRSTNAME。');","KWA();","NAM('$OWNER');","NAR('庭の大きな木の下に、泥だらけの鎧姿のセス\nマイアさんが立っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん……！\u3000どうして……！');","KWA();","NAM('$OWNER');","NAR('裸足のまま、私は庭へ飛び出した。');","KWA();","STO('0');","EEN('label13');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()
