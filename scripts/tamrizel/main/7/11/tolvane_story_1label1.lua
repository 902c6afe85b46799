local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('ビルの外へ出たとたん、横殴りの風に、傘が\n手から奪い取られた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(駅まで走れば、まだ間に合うかもしれない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お願い、待っていて……！');","KWA();","NAM('$OWNER');","NAR('風に押し戻されそうになりながら、私は一歩\nを踏み出した。');","KWA();","NAM('$OWNER');","NAR('「$LASTNAME殿！」と、嵐の向こうから、私を\n呼ぶ声が響いた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……今の声)');","KWA();","EEN('label2');"] ]]
function story_1100070011()
	setupResource(a)
	startScript(b)
end
story_1100070011()
