local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg","chara/qk_03e_sup.png","chara/qk_03_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('……困らせてしまったかな。君の迷惑になる\nことは、決してしないから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ゆうべから、もうとっくに迷惑だらけなん\nだけど……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……わかりました。でも、出かけるのは私が\n一緒のときだけにしてください。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('一人で外に出たら、きっと迷子になっちゃい\nますから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それと、見慣れないものを見つけても、むや\nみに触らないこと。');","KWA();","EEN('label4');"] ]]
function story_1100010004()
	setupResource(a)
	startScript(b)
end
story_1100010004()
