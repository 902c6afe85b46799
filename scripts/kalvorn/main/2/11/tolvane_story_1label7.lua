local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('私は思わず、二人の間に割って入った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ち、違います！\u3000この人、私の遠い親戚で、\n田舎から出てきたばかりで……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('時代劇の役者さんなんです。役作りで、普段\nからこういう話し方で。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ね、そうですよね、カルヴォルンさん？');","KWA();","EEN('label8');"] ]]
function story_1100020011()
	setupResource(a)
	startScript(b)
end
story_1100020011()
