local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('オルラヴィン');","MES('やあ、$FIRSTNAME。今夜も遅くまで頑張ってい\nるね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん、ちょうどよかった。これ\nの味見、してもらえませんか？');","KWA();","EEN('label16');"] ]]
function story_3300500010008()
	setupResource(a)
	startScript(b)
end
story_3300500010008()
