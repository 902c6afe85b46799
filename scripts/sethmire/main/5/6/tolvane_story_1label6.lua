local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('……約束、ですよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、私は知ってる。榊さんの最期を。そ\nれが、誰の命によるものなのかも)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(歴史のとおりなら、セスマイアさんたちは\nいつか、元の時代へ帰る)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いつか、お別れの日が来るのかな。');","KWA();","NAM('$OWNER');","NAR('暗い天井を見上げたまま、私はなかなか眠れ\nなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(返事、どうしよう)');","KWA();","IFA('1','1','1');","IFN('今すぐ返事を送る','明日返事する','このまま眠ろう');","IFT('label7','label8','label9');","IFS();","EEN('NULL');"] ]]
function story_1100050006()
	setupResource(a)
	startScript(b)
end
story_1100050006()
