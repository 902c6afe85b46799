local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('どうした。急に黙り込んで。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('い、いえ。なんでもないです。');","KWA();","NAM('カルヴォルン');","MES('なんでもない顔ではないな。少し休むか。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは並木の下のベンチに、袋\nをどさりと下ろした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だめだな。せっかくのお花見の日なのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(気づかれないように、ちゃんと笑っていな\nきゃ)');","KWA();","EEN('label4');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
