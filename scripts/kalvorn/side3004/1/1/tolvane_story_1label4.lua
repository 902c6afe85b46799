local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s150_t1.jpg","chara/qk_01ca_up.png","chara/qk_01_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('お箸だと、すごく時間がかかるんですよ。');","KWA();","NAM('カルヴォルン');","MES('ならば、こちらは。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それは……ええと、いい香りをお部屋に広げ\nる道具です。');","KWA();","NAM('カルヴォルン');","MES('香に、絡繰りを使うのか。この世の者は、妙\nなところに凝るな。');","KWA();","EEN('label5');"] ]]
function story_3300400010001()
	setupResource(a)
	startScript(b)
end
story_3300400010001()
