local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('いちばん軽いのは、桜色の瓶を入れた袋だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だったら、なおさら自分で持ちます！');","KWA();","NAM('カルヴォルン');","MES('それこそならぬ。お前の望みの品は、俺が運\nんでこそ意味がある。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_3300700010008()
	setupResource(a)
	startScript(b)
end
story_3300700010008()
