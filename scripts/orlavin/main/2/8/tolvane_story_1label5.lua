local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(駅の階段ではつまずくし、満員電車では足\nを踏まれるし……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(おまけに、傘を持っていない日に限って、\n通り雨に降られるなんて)');","KWA();","NAM('$OWNER');","NAR('会社のビルに着く頃には、私はすっかりくた\nびれ果てていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(これって、まさか本当に……あの『良くな\nい相』のせい？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……ううん、ただの偶然だよね。気にしな\nい、気にしない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そうだ、始業前に榊さんの編集部へ寄って\nいこう)');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100020008()
	setupResource(a)
	startScript(b)
end
story_1100020008()
