local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('夜中にふと目が覚めて、水を一杯飲みに階段\nを下りた帰り道。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(眠い……。早く布団に戻りたい……)');","KWA();","NAM('$OWNER');","NAR('明かりの消えた廊下を、私は半分目を閉じた\nまま歩いていた。');","KWA();","NAM('$OWNER');","NAR('手探りで二階のドアを開けて、いつものよう\nに中へ入る。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
