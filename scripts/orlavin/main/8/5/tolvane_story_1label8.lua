local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_03ea_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('さあ、上がって。タオルも温かいお茶も、用\n意してあるから。');","KWA();","NAM('オルラヴィン');","MES('夕ごはん、できているよ。今夜は腕によりを\nかけたんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。……いい匂い。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この人の作るごはんも、今夜で最後なんだ)');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100080005()
	setupResource(a)
	startScript(b)
end
story_1100080005()
