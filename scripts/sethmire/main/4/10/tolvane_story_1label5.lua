local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('明かりをつける気にもなれず、私はベッドに\n腰を下ろした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(異動を願い出たなんて、みんなには言えな\nいな)');","KWA();","NAM('$OWNER');","NAR('窓から差し込む街灯の光に、枕元の白い封筒\nが浮かんで見えた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('これ……手紙？');","KWA();","NAM('$OWNER');","NAR('封筒の表には、墨で書いた大きな字が躍って\nいる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさんの字だ……)');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100040010()
	setupResource(a)
	startScript(b)
end
story_1100040010()
