local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s002_t3.jpg","chara/qk_02ba_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('そのどれす、思ったとおりだ。すげえ似合っ\nてる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ドレスを選んでくれたのは、やっぱりセス\nマイアさんだったんだ)');","KWA();","NAM('セスマイア');","MES('店で、一時間も迷ったんだぜ。……って、言\nわなくていいか。');","KWA();","EEN('label8');"] ]]
function story_1100050012()
	setupResource(a)
	startScript(b)
end
story_1100050012()
