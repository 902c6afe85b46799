local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_02e_lg_r.png","chara/qk_02_f1_lg_r.png","chara/qk_03e_lg_l.png","chara/qk_03_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('へえ、これがかまどか！\u3000火が青いぞ！');","KWA();","NAM('オルラヴィン');","MES('$FIRSTNAME、この四角い箱が、米を炊いている\nのかい？');","KWA();","NAM('オルラヴィン');","MES('不思議だね。$FIRSTNAMEの家には、驚くものば\nかりだ。');","KWA();","EEN('label3');"] ]]
function story_1100020009()
	setupResource(a)
	startScript(b)
end
story_1100020009()
