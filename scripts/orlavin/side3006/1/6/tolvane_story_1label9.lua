local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s006_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('作戦書どおりなら、ちょうどいい時間に着け\nそうだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どこへ行くのか、全然わからない。でも、\n足取りは軽い)');","KWA();","NAM('オルラヴィン');","MES('もうすぐだよ、$FIRSTNAME。');","KWA();","EEN('label10');"] ]]
function story_3300600010006()
	setupResource(a)
	startScript(b)
end
story_3300600010006()
