local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s005_t2.jpg","chara/qk_01bb_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……とはいえ、慣れぬものだな。この世の宴\nは、音がやかましすぎる。');","KWA();","NAM('$OWNER');","NAR('少しだけ顔をしかめた横顔に、思わず笑って\nしまう。');","KWA();","EEN('label8');"] ]]
function story_1100050025()
	setupResource(a)
	startScript(b)
end
story_1100050025()
