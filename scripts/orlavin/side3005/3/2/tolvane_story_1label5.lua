local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('冷蔵庫を開けると、小さな箱の中のチョコが\nきれいに固まっていた。');","KWA();","NAM('オルラヴィン');","MES('うまくいったね、$FIRSTNAME。ひびひとつない\nよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('よかった……。');","KWA();","NAM('オルラヴィン');","MES('さあ、最後の仕上げだ。');","KWA();","EEN('label6');"] ]]
function story_3300500030002()
	setupResource(a)
	startScript(b)
end
story_3300500030002()
