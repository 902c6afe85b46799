local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('$LASTNAMEさん。あなた、この編集部に来て、\nどれくらいになるのかしら。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……まだ、ひと月もたっていません。');","KWA();","NAM('ゼンブロート');","MES('そうよね。コラムを一本書いただけの子に、\n特集を任せると思う？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それでも、やらせてほしいんです。');","KWA();","EEN('label4');"] ]]
function story_1100040021()
	setupResource(a)
	startScript(b)
end
story_1100040021()
