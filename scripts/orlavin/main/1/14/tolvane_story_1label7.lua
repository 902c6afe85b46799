local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさんが、夕ごはんを……？');","KWA();","NAM('$OWNER');","NAR('期待半分、不安半分で台所をのぞくと、そこ\nにも嵐の跡が広がっていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(流しには鍋が山積みで、戸棚は開けっぱな\nし。何をどうしたら、こうなるの？)');","KWA();","EEN('label8');"] ]]
function story_1100010014()
	setupResource(a)
	startScript(b)
end
story_1100010014()
