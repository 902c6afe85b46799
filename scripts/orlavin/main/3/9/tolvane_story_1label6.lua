local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s050_t1.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('二つ、帰る道は探し続ける。ただし、それに\n溺れて今日を疎かにするな。');","KWA();","NAM('カルヴォルン');","MES('三つ、この地の掟に従う。刀も抜かぬ、名乗\nりも上げぬ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('刀は……はい、絶対に抜かないでください。');","KWA();","EEN('label7');"] ]]
function story_1100030009()
	setupResource(a)
	startScript(b)
end
story_1100030009()
