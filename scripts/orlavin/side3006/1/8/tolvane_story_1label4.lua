local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s001_t2.jpg","chara/qk_d_woman_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('店員');","MES('お待たせいたしました。苺のショートケーキ\nと、紅茶でございます。');","KWA();","NAM('$OWNER');","NAR('テーブルに並んだケーキの上で、赤い実がつ\nやつやと光っていた。');","KWA();","EEN('label5');"] ]]
function story_3300600010008()
	setupResource(a)
	startScript(b)
end
story_3300600010008()
