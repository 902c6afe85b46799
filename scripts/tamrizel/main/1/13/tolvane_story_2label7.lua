local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('片づけは明日にして、私は早めに自分の部屋\nへ戻った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いきなり昔の時代の人が四人も来るなんて)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(驚くことばかりで、ずっと気を張りつめて\nたのかも)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それに、仕事の資料も読んでおかなきゃい\nけないし……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、タムリゼルさん、残さず全部食べて\nくれたな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(少しは、心を開いてくれたのかな……)');","KWA();","NAM('$OWNER');","NAR('明かりもつけないまま、私はベッドの上で目\nを閉じた。');","KWA();","EEN('NULL');"] ]]
function story_1100010013()
	setupResource(a)
	startScript(b)
end
story_1100010013()
