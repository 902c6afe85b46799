local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('さあ、もう遅い時間だよ。今夜は、ゆっくり\nおやすみ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。……おやすみなさい。');","KWA();","NAM('$OWNER');","NAR('見上げた先で、何事もなかったような微笑み\nが返ってきた。');","KWA();","EEN('label3');"] ]]
function story_3300500010009()
	setupResource(a)
	startScript(b)
end
story_3300500010009()
