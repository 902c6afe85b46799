local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s001_t2.jpg","chara/qk_03c_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ねえ、聞かせてくれるかい。');","KWA();","NAM('オルラヴィン');","MES('今日という日は、君にとって、どんな思い出\nになったかな？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どんな日、だったかな……)');","KWA();","IFA('1','1','1');","IFN('楽しかった','幸せでした','もっと一緒に');","IFT('label11','label13','label15');","IFS();","EEN('NULL');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()
