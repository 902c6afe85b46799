local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('では、私だけ参りましょう。手元は私が見張\nります。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(結局、タムリゼルさんは来るんだ……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(見張られながら料理するのって、落ち着か\nないんだけどな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうせ来てもらうなら……)');","KWA();","IFA('1','1','1');","IFN('一緒に作りましょうか','お皿を並べてくれますか','見ているだけにしてください');","IFT('label5','label8','label11');","IFS();","EEN('NULL');"] ]]
function story_1100020008()
	setupResource(a)
	startScript(b)
end
story_1100020008()
